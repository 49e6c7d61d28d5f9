// The zip reader of the desktop shells, on libzip.
#pragma once

#include "files/zip_reader.h"

namespace virelap {

class LibzipReader final : public ZipReader {
  public:
    ZipStatus Open(const std::string& path, std::unique_ptr<ZipArchive>& archive) const override;
};

}  // namespace virelap
