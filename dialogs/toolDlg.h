#pragma once

#include <QDialog>

class QLineEdit;

// Edits the two dimensions of the tool, its diameter and its length (mm). The caller puts the
// values in with setValues, runs the dialog and takes them back with getValues when accepted.
class toolDlg : public QDialog
{
    Q_OBJECT
public:
    explicit toolDlg(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
                     Qt::WindowFlags flags = {});

    // Stores both dimensions and shows each in its edit with six significant digits.
    void setValues(double diameter, double length);
    // Copies out the stored dimensions: those of setValues, or those read on OK.
    void getValues(double& diameter, double& length) const;

public slots:
    // Reads both edits into the stored dimensions and accepts the dialog.
    void slotGetValues();

private:
    QLineEdit* dEdit;
    QLineEdit* lEdit;
    double diameter = 0.0;
    double length = 0.0;
};
