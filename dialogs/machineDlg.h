#pragma once

#include <QDialog>

#include <array>

class QLineEdit;

// Shows the machine's kinematic schema and edits the travel limits and the rapid rates of its
// five joints. The caller puts the values in with setValues and setRapidRates, runs the dialog
// and takes them back with getValues and rapidRates when it was accepted; the dialog itself
// knows nothing of the machine.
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

    // Stores the rapid rates X, Y, Z (mm/min), A, C (degrees/min) and shows them as the limits.
    void setRapidRates(const std::array<double, 5>& rates);
    // The stored rates, in the order of setRapidRates.
    std::array<double, 5> rapidRates() const { return rates; }

public slots:
    // Reads the edits into the stored limits and rates and accepts the dialog.
    void slotGetValues();

private:
    static constexpr int limitCount = 10;

    // Cmin, Cmax, Amin, Amax, Xmin, Xmax, Ymin, Ymax, Zmin, Zmax: edits and stored values.
    std::array<QLineEdit*, limitCount> edits{};
    std::array<double, limitCount> limits{};
    // X, Y, Z, A, C.
    std::array<QLineEdit*, 5> rateEdits{};
    std::array<double, 5> rates{};
};
