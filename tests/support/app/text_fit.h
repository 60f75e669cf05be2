// Whether a shown window's texts are whole, read back from its widgets.
#pragma once

#include <QString>
#include <set>
#include <utility>

class QWidget;

// Every shown direct child of P_W: a label's or button's text fits its control, the control lies
// inside P_W, and no two controls draw over each other except the pairs of object names in
// P_SAOVERLAPS, which do so on purpose. Failures are reported through GoogleTest.
void ExpectTextsWhole(QWidget* P_W, const std::set<std::pair<QString, QString>>& P_SAOVERLAPS);
