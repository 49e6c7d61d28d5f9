// The zip reader of the WebAssembly virelap-dump: the zip's directory read
// from its bytes, and each member inflated by Node.js's own zlib.
#pragma once

#include "files/zip_reader.h"

namespace virelap::web {

class NodeZipReader final : public ZipReader {
  public:
    ZipStatus Open(const std::string& path, std::unique_ptr<ZipArchive>& archive) const override;
};

}  // namespace virelap::web
