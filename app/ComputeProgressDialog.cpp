/*
 * Shows a running computation in a QProgressDialog: begin sets the range, advance and serve let Qt
 * handle waiting events while the run goes on, and end closes it.
 */
#include "ComputeProgressDialog.h"

#include "KorlanPath.h"

#include <QCoreApplication>

ComputeProgressDialog::ComputeProgressDialog(KorlanPath& path)
    : progressDialog(QCoreApplication::translate("MireloApp", "Operation in progress"),
                     QCoreApplication::translate("MireloApp", "Cancel"), 0, 0)
{
    progressDialog.setWindowModality(Qt::NonModal);
    // Zero shows the dialog without Qt's usual four-second wait.
    progressDialog.setMinimumDuration(0);
    progressDialog.setAutoClose(true);
    QObject::connect(&progressDialog, &QProgressDialog::canceled, &path, &KorlanPath::slotCancel);
}

void ComputeProgressDialog::begin(int steps)
{
    progressDialog.setMaximum(steps);
    progressDialog.setValue(0);
    progressDialog.show();
}

void ComputeProgressDialog::advance(int step)
{
    progressDialog.setValue(step);
    // A non-modal dialog's setValue handles no events itself; without this call a Cancel click
    // would wait.
    QCoreApplication::processEvents();
}

void ComputeProgressDialog::serve()
{
    QCoreApplication::processEvents();
}

void ComputeProgressDialog::end()
{
    progressDialog.setValue(progressDialog.maximum());
    progressDialog.hide();
}
