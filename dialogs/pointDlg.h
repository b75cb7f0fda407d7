#pragma once

#include <QDialog>

class QLineEdit;

// Edits a point (mm) and a tool orientation vector as six plain numbers. The caller reads the
// public members after the dialog is accepted; normalising the orientation is its business.
class pointDlg : public QDialog
{
    Q_OBJECT
public:
    explicit pointDlg(QWidget* parent = nullptr, const char* name = nullptr, bool modal = false,
                      Qt::WindowFlags flags = {});

    // Stores the point and the orientation, then shows them.
    void setValues(double px, double py, double pz, double ox, double oy, double oz);
    // Shows each stored value in its edit with six significant digits.
    void showValues();

    double px = 0.0;
    double py = 0.0;
    double pz = 0.0;
    double ox = 0.0;
    double oy = 0.0;
    double oz = 0.0;

public slots:
    // Reads the six edits into the members and accepts the dialog.
    void slotGetValues();

private:
    QLineEdit* pxEdit;
    QLineEdit* pyEdit;
    QLineEdit* pzEdit;
    QLineEdit* oxEdit;
    QLineEdit* oyEdit;
    QLineEdit* ozEdit;
};
