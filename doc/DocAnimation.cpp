// Playing the computed joint rows on the animation timer.
#include "MireloDoc.h"

void MireloDoc::slotDelay()
{
}

void MireloDoc::slotAnimStop()
{
}

void MireloDoc::slotAnimPlayForward()
{
}

void MireloDoc::slotAnimPlayReverse()
{
}

void MireloDoc::slotAnimStepForward()
{
}

void MireloDoc::slotAnimStepReverse()
{
}

void MireloDoc::slotAnimFirst()
{
}

void MireloDoc::slotAnimLast()
{
}

void MireloDoc::slotOnTimer()
{
}
