#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;

// Edits where the part sits on the C table: its translation X, Y, Z (mm) and its turn about the
// C axis (degrees). "On the table" fills in the translation that stands the part, turned as
// typed, on the table. The caller puts the values in with setValues, runs the dialog and takes
// them back with getValues when accepted.
class placementDlg : public QDialog
{
    Q_OBJECT
public:
    // The translation X, Y, Z that stands the part on the table after the given turn about C;
    // none when the part cannot stand there.
    using OnTheTable = std::function<std::optional<std::array<double, 3>>(double cDeg)>;

    explicit placementDlg(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
                          Qt::WindowFlags flags = {});

    // Stores the placement and shows each value in its edit with six significant digits.
    void setValues(double x, double y, double z, double cDeg);
    // Copies out the stored placement: that of setValues, or the one read on OK.
    void getValues(double& x, double& y, double& z, double& cDeg) const;
    // What "On the table" asks; the button is disabled until it is given.
    void setOnTheTable(OnTheTable answer);

public slots:
    // Reads the edits into the stored placement and accepts the dialog. An edit left as it was
    // shown gives back its whole value, not the six digits it shows.
    void slotGetValues();
    // Puts the translation that stands the part on the table, for the turn typed, in the edits.
    void slotOnTheTable();

private:
    // An edit and the value it was last given: its text unchanged since, it reads as that value.
    struct ValueEdit
    {
        QLineEdit* edit = nullptr;
        double value = 0.0;
    };
    void showValue(ValueEdit& field, double value);
    static double readValue(const ValueEdit& field);

    std::array<ValueEdit, 4> fields; // X, Y, Z, C
    QPushButton* tableButton;
    OnTheTable onTheTable;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double cDeg = 0.0;
};
