#include "machineDlg.h"

#include "DialogNumbers.h"
#include "DialogWidgets.h"
#include "MachineSizes.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>

// The schema picture, painted by tools/schema-painter.
#include "machineSchema.xpm"

namespace {

// One joint's row of the limits box: minimum edit, axis label, maximum edit.
struct JointRow
{
    const char* minName;
    const char* labelName;
    const char* labelText;
    const char* maxName;
    int y;
};

constexpr JointRow jointRows[] = {
    {"cminEdit", "cLabel", QT_TRANSLATE_NOOP("machineDlg", "<= C <= [deg]"), "cmaxEdit", 40},
    {"aminEdit", "aLabel", QT_TRANSLATE_NOOP("machineDlg", "<= A <= [deg]"), "amaxEdit", 70},
    {"xminEdit", "xLabel", QT_TRANSLATE_NOOP("machineDlg", "<= X <= [mm]"), "xmaxEdit", 100},
    {"yminEdit", "yLabel", QT_TRANSLATE_NOOP("machineDlg", "<= Y <= [mm]"), "ymaxEdit", 130},
    {"zminEdit", "zLabel", QT_TRANSLATE_NOOP("machineDlg", "<= Z <= [mm]"), "zmaxEdit", 160},
};

// An edit of one limit, 60 pixels wide as every limit edit.
QLineEdit* addEdit(QWidget* parent, const char* name, int x, int y)
{
    return placeChild<QLineEdit>(parent, name, {x, y, 60, 22});
}

} // namespace

machineDlg::machineDlg(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setUpDialog(*this, name, "machineDlg", modal, {587, 418}, tr("Machine edit"));

    auto* schemaBox = placeChild<QGroupBox>(this, "GroupBox1", {10, 10, 330, 350}, tr("Schema"));

    auto* schema = placeChild<QLabel>(schemaBox, "PixmapLabel1", {10, 20, 310, 320});
    schema->setPixmap(QPixmap(machineSchemaXpm));
    schema->setScaledContents(true);

    auto* limitsBox = placeChild<QGroupBox>(this, "GroupBox2", {345, 10, 240, 235},
                                            tr("Extreme joint coordinates"));

    int next = 0;
    for (const JointRow& row : jointRows) {
        edits[next++] = addEdit(limitsBox, row.minName, 10, row.y);
        placeChild<QLabel>(limitsBox, row.labelName, {80, row.y + 5, 76, 15}, tr(row.labelText));
        edits[next++] = addEdit(limitsBox, row.maxName, 165, row.y);
    }

    // The rotary-centre offset is fixed by the machine's build: shown, not edited. The label
    // is wide enough for its whole text, since the value of d is what it is for.
    placeChild<QLabel>(
        limitsBox, "dLabel", {65, 205, 170, 15},
        tr("Distance d=%1 [mm]")
            .arg(QString::number(machinesizes::pivotOffset, 'g', QLocale::FloatingPointShortest)));

    // The rapid rates, for the program's estimated run time: X, Y, Z under their heading, A and
    // C under theirs.
    auto* ratesBox =
        placeChild<QGroupBox>(this, "ratesBox", {345, 250, 240, 118}, tr("Rapid rates"));
    placeChild<QLabel>(ratesBox, "linearRateLabel", {10, 20, 220, 15}, tr("X, Y, Z [mm/min]"));
    placeChild<QLabel>(ratesBox, "rotaryRateLabel", {10, 68, 220, 15}, tr("A, C [deg/min]"));
    constexpr struct
    {
        const char* name;
        int x, y;
    } rateFields[] = {{"xRateEdit", 10, 38},
                      {"yRateEdit", 90, 38},
                      {"zRateEdit", 170, 38},
                      {"aRateEdit", 10, 86},
                      {"cRateEdit", 90, 86}};
    for (std::size_t i = 0; i < std::size(rateFields); ++i)
        rateEdits[i] = addEdit(ratesBox, rateFields[i].name, rateFields[i].x, rateFields[i].y);

    auto* okButton = placeChild<QPushButton>(this, "okButton", {425, 380, 80, 28}, tr("OK"));
    // Enter presses OK wherever the focus is in the dialog.
    okButton->setDefault(true);

    // Minimum then maximum of each joint, the rates, then OK.
    for (int i = 1; i < limitCount; ++i)
        QWidget::setTabOrder(edits[i - 1], edits[i]);
    QWidget::setTabOrder(edits.back(), rateEdits.front());
    for (std::size_t i = 1; i < rateEdits.size(); ++i)
        QWidget::setTabOrder(rateEdits[i - 1], rateEdits[i]);
    QWidget::setTabOrder(rateEdits.back(), okButton);

    connect(okButton, &QPushButton::clicked, this, &machineDlg::slotGetValues);
}

void machineDlg::setValues(double cmin, double cmax, double amin, double amax, double xmin,
                           double xmax, double ymin, double ymax, double zmin, double zmax)
{
    limits = {cmin, cmax, amin, amax, xmin, xmax, ymin, ymax, zmin, zmax};
    for (int i = 0; i < limitCount; ++i)
        edits[i]->setText(dialognumbers::shown(limits[i]));
}

void machineDlg::getValues(double& cmin, double& cmax, double& amin, double& amax, double& xmin,
                           double& xmax, double& ymin, double& ymax, double& zmin,
                           double& zmax) const
{
    double* const out[limitCount] = {&cmin, &cmax, &amin, &amax, &xmin,
                                     &xmax, &ymin, &ymax, &zmin, &zmax};
    for (int i = 0; i < limitCount; ++i)
        *out[i] = limits[i];
}

void machineDlg::setRapidRates(const std::array<double, 5>& values)
{
    rates = values;
    for (std::size_t i = 0; i < rates.size(); ++i)
        rateEdits[i]->setText(dialognumbers::shown(rates[i]));
}

void machineDlg::slotGetValues()
{
    for (int i = 0; i < limitCount; ++i)
        limits[i] = dialognumbers::finite(edits[i]->text());
    for (std::size_t i = 0; i < rates.size(); ++i)
        rates[i] = dialognumbers::finite(rateEdits[i]->text());
    done(QDialog::Accepted);
}
