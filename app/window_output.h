// The window's outputs through the core's one way of writing a file: a PNG is
// encoded in memory first, and only a complete one goes to disk.
#pragma once

#include <QImage>
#include <QString>
#include <span>
#include <string>

#include "session/session.h"

namespace virelap {

// Never over the files of the session's track on screen.
OutputStatus WritePngFile(const Session& session, const std::string& path, const QImage& image);

// The error box's text for a file not written: "Could not write PATH: REASON".
QString CouldNotWrite(const std::string& path, const OutputStatus& status);

}  // namespace virelap
