#include "app/tools/tools.h"

#include "app/dialogs/frmyesno.h"
#include "platform/services/programs.h"
#include "settings/lang_options.h"

#include <QPushButton>
#include <filesystem>

std::pair<std::string*, std::string*> UserCommandSettings(TQXLangOptions& P_LANG, size_t P_I) {
    const std::pair<std::string*, std::string*> users[] = {
        {&P_LANG.User1Name, &P_LANG.User1Command},
        {&P_LANG.User2Name, &P_LANG.User2Command},
        {&P_LANG.User3Name, &P_LANG.User3Command},
        {&P_LANG.User4Name, &P_LANG.User4Command},
        {&P_LANG.User5Name, &P_LANG.User5Command}};
    return users[P_I];
}

TProgramResult RunWithNotice(QWidget* P_OWNER, TProgramRequest P_REQUEST,
                             const std::function<void(std::string_view)>& P_ONOUTPUT) {
    TProgramRun run(std::move(P_REQUEST));
    run.OnOutput = P_ONOUTPUT;
    std::unique_ptr<TfrmYesNo> notice = ShowWaitNotice(P_OWNER, "Compiling...", "Please wait...");
    // The window must take no command while the program runs, so the notice is modal; closing
    // it in any way stops the program.
    notice->hide();
    notice->setWindowModality(Qt::ApplicationModal);
    notice->bbtnNo->setText("&Stop");
    // Stopping is a choice: keys typed on while the notice is up (a space, Return) must not
    // press the button and kill the program unasked. A click or Escape stops it.
    notice->bbtnNo->setFocusPolicy(Qt::NoFocus);
    notice->bbtnNo->setAutoDefault(false);
    notice->bbtnNo->setDefault(false);
    notice->bbtnNo->show();
    QObject::connect(notice.get(), &QDialog::finished, [&run] { run.Stop(); });
    notice->show();
    TProgramResult result = run.Run();
    QObject::disconnect(notice.get(), &QDialog::finished, nullptr, nullptr);
    if (!result.saOutput.empty()) {
        P_ONOUTPUT(result.saOutput);
    }
    return result;
}

std::string saAbsolutePath(const std::string& P_SAPATH) {
    if (P_SAPATH.empty() || P_SAPATH.front() == '/') {
        return P_SAPATH;
    }
    std::error_code ec;
    return (std::filesystem::current_path(ec) / P_SAPATH).string();
}
