// Writes GPL track files from a compact description in code.
#pragma once

namespace virelap::writer {}  // namespace virelap::writer
