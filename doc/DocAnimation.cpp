// Playing the computed joint rows on the animation timer, or stepping through them by hand.
#include "MireloDoc.h"

#include "UserPrompts.h"

#include <QTimer>

int MireloDoc::playableFrameCount() const
{
    if (!computed || computing || !path.jointCoordinates)
        return 0;
    // A table shorter than the frame count (a joint file of its own length) plays what it has.
    return std::min(frameCount, int(path.jointCoordinates->size()));
}

bool MireloDoc::showFrame()
{
    const int frames = playableFrameCount();
    // Nothing to show: the timer stops before the warning opens, so no tick arrives while
    // the box is up. A run in progress has no table worth showing yet either.
    if (frames <= 0) {
        slotAnimStop();
        warn(QStringLiteral("Nothing computed !"));
        return false;
    }
    // Back to neutral picking when the user was choosing faces or edges; already there, the
    // frame skips it, so that it costs one redraw only.
    if (pickKind != TopAbs_SHAPE)
        slotNeutral();
    if (currentFrame > frames - 1)
        currentFrame = 0;
    else if (currentFrame < 0)
        currentFrame = frames - 1;
    const JointRow& row = (*path.jointCoordinates)[std::size_t(currentFrame)];
    // Recoloured before the machine moves: the move draws the frame once with both.
    showCollidingSolids(check.collisions.bodiesAt(currentFrame));
    poseMachine(row.x, row.y, row.z, row.aDeg, row.cDeg);
    emit frameShown(currentFrame, frames);
    return true;
}

bool MireloDoc::showFrameAt(int frame)
{
    currentFrame = frame;
    return showFrame();
}

void MireloDoc::slotDelay()
{
    if (const std::optional<int> value = prompts->askNumber(
            QStringLiteral("Animation delay"), QStringLiteral("delay"), delay, 0, 1000))
        delay = *value;
}

void MireloDoc::slotAnimStop()
{
    animTimer->stop();
    playingForward = false;
    playingReverse = false;
}

void MireloDoc::slotAnimPlayForward()
{
    animTimer->stop();
    animTimer->start(delay);
    playingForward = true;
    playingReverse = false;
}

void MireloDoc::slotAnimPlayReverse()
{
    animTimer->stop();
    animTimer->start(delay);
    playingForward = false;
    playingReverse = true;
}

void MireloDoc::slotAnimStepForward()
{
    ++currentFrame;
    if (!showFrame())
        slotAnimStop();
}

void MireloDoc::slotAnimStepReverse()
{
    --currentFrame;
    if (!showFrame())
        slotAnimStop();
}

void MireloDoc::slotAnimFirst()
{
    currentFrame = playableFrameCount();
    slotAnimStepForward();
}

void MireloDoc::slotAnimLast()
{
    currentFrame = -1;
    slotAnimStepReverse();
}

void MireloDoc::slotOnTimer()
{
    if (playingForward)
        slotAnimStepForward();
    else
        slotAnimStepReverse();
}
