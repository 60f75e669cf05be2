// A drop-down list of colours in the settings' colour encoding: the standard and extended
// colours, the desktop's system colours, "None" (no colour: the default of the highlighter or
// editor applies), "Default" and a custom colour chosen with the colour dialog.
#pragma once

#include <QColor>
#include <QComboBox>
#include <cstdint>
#include <functional>

class ColorBox : public QComboBox {
    Q_OBJECT
public:
    explicit ColorBox(QWidget* P_PARENT = nullptr);

    // Chooses the entry of P_ICOLOR; a colour without a name gets a custom entry.
    void SetColor(int32_t P_ICOLOR);
    int32_t Color() const;

    // Asks for a custom colour; an invalid colour means cancelled. Tests replace it.
    static std::function<QColor(const QColor&, QWidget*)>& CustomColorPicker();

private:
    void PVT_Chosen(int P_IINDEX);
    void PVT_SetCustom(int32_t P_ICOLOR);

    int PVT_iLastIndex = -1;
};

// The "Default" value of the colour encoding: the control's own default colour.
constexpr int32_t clDefault = 0x20000000;
