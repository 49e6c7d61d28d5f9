/*
 * Queues the path behind a zero timer tied to the form's lifetime.
 */
#include "app/start_up.h"

#include <QTimer>

namespace virelap {

void OpenAtStartUp(TForm1& form, std::string path) {
    QTimer::singleShot(0, &form, [&form, path = std::move(path)] { form.OpenPath(path); });
}

}  // namespace virelap
