/*
 * Pairs each toolbar image's file name with the function that paints it, for the painter's main
 * loop to walk through and save one file per entry.
 */
#include "IconCatalogue.h"

#include "AnimationIcons.h"
#include "DisplayIcons.h"
#include "ViewIcons.h"

const std::vector<IconEntry>& iconCatalogue()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Names must be unique, since "front" becomes front.xpm and a second entry of that name
    // would overwrite it. Note that "hlroff" is the image with the hidden lines drawn.
    static const std::vector<IconEntry> entries = {
        {"zoomall", viewicons::zoomAll},
        {"zoomprog", viewicons::zoomDynamic},
        {"pan", viewicons::pan},
        {"front", viewicons::front},
        {"top", viewicons::top},
        {"left", viewicons::left},
        {"back", viewicons::back},
        {"right", viewicons::right},
        {"bottom", viewicons::bottom},
        {"rotate", viewicons::rotate},
        {"reset", viewicons::reset},
        {"color", displayicons::color},
        {"shading", displayicons::shading},
        {"wireframe", displayicons::wireframe},
        {"hlroff", displayicons::hiddenLinesShown},
        {"hlron", displayicons::hiddenLinesRemoved},
        {"vertices", displayicons::selectVertices},
        {"edges", displayicons::selectEdges},
        {"faces", displayicons::selectFaces},
        {"neutral", displayicons::selectNeutral},
        {"animStop", animationicons::stop},
        {"animPlayForward", animationicons::playForward},
        {"animPlayReverse", animationicons::playReverse},
        {"animStepForward", animationicons::stepForward},
        {"animStepReverse", animationicons::stepReverse},
        {"animFirst", animationicons::first},
        {"animLast", animationicons::last},
    };
    return entries;
}
