/*
 * Turns an image into PNG bytes in memory and hands them to the session, which does the writing,
 * and words the error shown when a write fails. Both ways of failing come back as an OutputStatus
 * whose reason ends up in that text.
 */
#include "app/window_output.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageWriter>
#include <optional>

namespace virelap {

OutputStatus WritePngFile(const Session& session, const std::string& path, const QImage& image) {
    // Refused before the work of encoding.
    if (const std::optional<std::string> refused = session.OutputRefusal(path)) {
        return OutputStatus::Failed(*refused);
    }
    // Declared before the buffer and the writer, which both work on it and so must go first.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) {
        return OutputStatus::Failed("the PNG could not be made: " +
                                    writer.errorString().toStdString());
    }
    return session.WriteOutput(
        path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

// The path is bytes in the file system's encoding, so decodeName turns it into text.
QString CouldNotWrite(const std::string& path, const OutputStatus& status) {
    return "Could not write " + QFile::decodeName(QByteArray::fromStdString(path)) + ": " +
           QString::fromStdString(status.Reason());
}

}  // namespace virelap
