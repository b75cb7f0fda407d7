#pragma once

#include "ComputeProgress.h"

#include <QProgressDialog>

class KorlanPath;

// The progress of a method 1 or 2 run in a non-modal "Operation in progress" dialog whose
// Cancel stops the run within a tenth of a second; pending events are served once per point
// and every few tens of milliseconds within a long point.
class ComputeProgressDialog : public ComputeProgress
{
public:
    explicit ComputeProgressDialog(KorlanPath& path);

    void begin(int steps) override;
    void advance(int step) override;
    void serve() override;
    void end() override;

private:
    QProgressDialog progressDialog;
};
