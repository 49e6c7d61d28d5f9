#include "support/track_writer.h"
