#pragma once

#include <QDialog>

#include <array>

class QLineEdit;

// Shows the machine's kinematic schema and edits the travel limits of its five joints. The
// caller puts the limits in with setValues, runs the dialog and takes them back with getValues
// when it was accepted; the dialog itself knows nothing of the machine.
class machineDlg : public QDialog
{
    Q_OBJECT
public:
    explicit machineDlg(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
                        Qt::WindowFlags flags = {});

    // Stores the ten limits (C and A in degrees, X, Y, Z in mm) and shows them in the edits
    // with six significant digits.
    void setValues(double cmin, double cmax, double amin, double amax, double xmin, double xmax,
                   double ymin, double ymax, double zmin, double zmax);
    // Copies out the stored limits, in the order of setValues.
    void getValues(double& cmin, double& cmax, double& amin, double& amax, double& xmin,
                   double& xmax, double& ymin, double& ymax, double& zmin, double& zmax) const;

public slots:
    // Reads the ten edits into the stored limits and accepts the dialog.
    void slotGetValues();

private:
    static constexpr int limitCount = 10;

    // Cmin, Cmax, Amin, Amax, Xmin, Xmax, Ymin, Ymax, Zmin, Zmax: edits and stored values.
    std::array<QLineEdit*, limitCount> edits{};
    std::array<double, limitCount> limits{};
};
