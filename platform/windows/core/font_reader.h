#pragma once

namespace windows {

// The toolkit reads the system's fonts, with their configuration, the first time that a text is
// measured: a good part of the start. They are read on a thread of their own from the moment that
// the window system starts, while the program loads its libraries and opens the network, and the
// first layout of a window waits for them. The toolkit's font database is made for use on any
// thread and locks itself meanwhile; the font library reads the environment and the C locale as
// it goes, which the program's own start, all that runs meanwhile, never changes.

void StartReadingFonts();
/// Returns once they are read; at once after the first time.
void FinishReadingFonts();

}  // namespace windows
