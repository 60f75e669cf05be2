// The checks the options dialog makes before it adds an extension or a language.
#pragma once

#include "settings/editor_options.h"

#include <string>

// The message refusing P_SAEXT (already trimmed), or the empty text when it may be added.
// Periods and blanks are refused; an extension any language already has, in any letter case,
// is refused naming that language's short name.
std::string saRefuseExtension(TQXEditorOptions& P_OPTIONS, const std::string& P_SAEXT);

// The message refusing a new language, or the empty text. P_SANAME is the trimmed short name,
// P_SADESC the display name it will get. Periods, blanks and "=" are refused in the short name.
// Both new names are compared, without regard to letter case, with both names of every
// language: the file reader upper-cases short names and the dialog finds languages by display
// name, so either clash would make two languages one.
std::string saRefuseLanguage(TQXEditorOptions& P_OPTIONS, const std::string& P_SANAME,
                             const std::string& P_SADESC);
