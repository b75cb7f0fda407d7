#pragma once

// The kernel's font database, loaded on a worker thread while the window starts. Scanning the
// system's fonts takes about 0.2 s, and the first frame that draws a label (every solid's axis
// marker has some) would wait for it; the graphics set-up, which never reads fonts, runs
// meanwhile.
namespace fontdatabase {

// Starts the loading, once per process; later calls do nothing.
void startLoading();
// Returns once the database is loaded (loading it here when it was not started): from then on
// the kernel may draw text on this thread.
void waitUntilLoaded();

} // namespace fontdatabase
