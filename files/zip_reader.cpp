/*
 * Keeps a plain pointer without owning it, so the reader must outlive its use.
 */
#include "files/zip_reader.h"

namespace virelap {

namespace {
const ZipReader* current = nullptr;
}  // namespace

void UseZipReader(const ZipReader* reader) {
    current = reader;
}

const ZipReader* CurrentZipReader() {
    return current;
}

}  // namespace virelap
