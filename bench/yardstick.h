// The unit that the benchmarks' targets are set in.
#pragma once

// M: one memcpy of a 1280 x 720 16-bit frame, measured once per run.
double FrameCopySeconds();
