// The window's outputs through the core's one way of writing a file: a PNG is
// encoded in memory first, and only a complete one goes to disk.
#pragma once

#include <QImage>
#include <QString>
#include <span>
#include <string>

#include "files/output_file.h"

namespace virelap {

// inputs are the files of the track on screen, which are never written.
OutputStatus WritePngFile(const std::string& path, const QImage& image,
                          std::span<const std::string> inputs);

// The error box's text for a file not written: "Could not write PATH: REASON".
QString CouldNotWrite(const std::string& path, const OutputStatus& status);

}  // namespace virelap
