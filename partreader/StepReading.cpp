/*
 * Parses a STEP stream, then translates it into one shape; failures return string literals, never
 * to be freed, and leave `shape` untouched.
 */
#include "StepReading.h"

#include <IFSelect_ReturnStatus.hxx>
#include <STEPControl_Reader.hxx>

extern "C" const char* mireloReadStepBytes(const char* fileName, std::istream* in,
                                           TopoDS_Shape* shape)
{
    STEPControl_Reader reader;
    if (reader.ReadStream(fileName, *in) != IFSelect_RetDone)
        return "the STEP reader could not parse it";
    // A file can parse yet translate to nothing; several translated roots come back as one
    // compound.
    if (reader.TransferRoots() == 0 || reader.OneShape().IsNull())
        return "the STEP reader found no shape it could translate in it";
    *shape = reader.OneShape();
    return nullptr;
}
