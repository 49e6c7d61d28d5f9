// The save dialog of the window's exports (Export View..., Export CSV...):
// Qt's own dialog, whose default suffix is given to a typed name without
// one, but never to a device, a pipe or a descriptor (/dev/full,
// /dev/stdout): those are written into, not made, so their name stays as
// typed and there is nothing to confirm overwriting.
#pragma once

#include <QFileDialog>
#include <QString>
#include <QWidget>
#include <memory>

namespace virelap {

class ExportFileDialog : public QFileDialog {
  public:
    ExportFileDialog(QWidget* parent, const QString& caption, const QString& filter,
                     const QString& suffix);

  protected:
    void accept() override;
};

std::unique_ptr<ExportFileDialog> MakeExportFileDialog(QWidget* parent, const QString& caption,
                                                       const QString& filter,
                                                       const QString& suffix);

}  // namespace virelap
