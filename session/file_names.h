// What a shell may know of files and paths, through the session: a path's
// folder, name and extension (files/track_path.h), where it leads
// (files/file_identity.h), a zip member's path (files/zip_path.h), the zip
// reader a shell hands the core and the members an open unpacks
// (files/zip_reader.h, files/zip_track.h), and whether a target is written
// as a stream (files/output_file.h). The shells
// reach the files layer through this header alone; everything they read or
// write goes through the session.
#pragma once

#include "files/file_identity.h"
#include "files/output_file.h"
#include "files/track_path.h"
#include "files/zip_path.h"
#include "files/zip_reader.h"
#include "files/zip_track.h"
