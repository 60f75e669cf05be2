// The settings panel beside the options dialog's trees. It shows the controls one tree node
// needs, filled from the node's fields, and writes them back when the node is left.
#pragma once

#include "features/options/option_nodes.h"

#include <QFont>
#include <QWidget>
#include <functional>
#include <vector>

class QLabel;
class QVBoxLayout;

class TOptionPanel : public QWidget {
    Q_OBJECT
public:
    explicit TOptionPanel(QWidget* P_PARENT = nullptr);

    // Builds the controls of P_NODE and fills them from its fields in P_OWNERS, then shows the
    // panel.
    void Enter(const TOptNode& P_NODE, const TOptOwners& P_OWNERS);
    // Stores the controls into the fields of the node shown, then hides the panel; stores
    // nothing when no node is shown.
    void Leave();
    // Hides the panel and drops its controls without storing.
    void Drop();

    const TOptNode* Node() const { return PVT_Node; }
    QLabel* Title() const { return PVT_Title; }
    // The control editing the item captioned P_SACAPTION; null if none.
    QWidget* Control(const std::string& P_SACAPTION) const;
    // The sample line of an attribute panel; null on other panels.
    QLabel* Sample() const { return PVT_Sample; }

    // Runs the font dialog on a font; false means cancelled. Tests replace it.
    static std::function<bool(QFont&, QWidget*)>& FontPicker();

private:
    struct Bound {
        const TOptItem* Item;
        QWidget* Control;
    };
    QWidget* PVT_MakeControl(const TOptItem& P_ITEM, const TOptTarget& P_FIELD);
    void PVT_StoreControl(const Bound& P_B);
    void PVT_UpdateSample();
    void PVT_FontDialog();

    QLabel* PVT_Title;
    QWidget* PVT_Body = nullptr;
    QLabel* PVT_Sample = nullptr;
    QVBoxLayout* PVT_Layout;
    const TOptNode* PVT_Node = nullptr;
    TOptOwners PVT_Owners;
    std::vector<Bound> PVT_Bound;
};
