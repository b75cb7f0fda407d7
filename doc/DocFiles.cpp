// The simulation file and the two result files.
#include "MireloDoc.h"

bool MireloDoc::openDocument(const QString&)
{
    return false;
}

bool MireloDoc::saveDocument()
{
    return false;
}

bool MireloDoc::saveDocumentAs(const QString&)
{
    return false;
}

void MireloDoc::slotOpenJointCoordinatesFile()
{
}

void MireloDoc::slotSaveJointCoordinatesFile()
{
}

void MireloDoc::slotSaveCartesianPointsFile()
{
}
