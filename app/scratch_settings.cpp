/*
 * Redirects both settings formats, user and system scope, into the temporary folder; QSettings
 * objects made earlier keep their paths.
 */
#include "app/scratch_settings.h"

#include <QSettings>

namespace virelap {

ScratchSettings::ScratchSettings() {
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(format, QSettings::UserScope, dir_.path());
        QSettings::setPath(format, QSettings::SystemScope, dir_.path());
    }
}

}  // namespace virelap
