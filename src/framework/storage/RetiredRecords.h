#pragma once

namespace TALMO::Storage {

/// Gives the records of features that the game no longer has a class each, so that old saves load without complaint.
void RegisterRetiredRecords();

} // namespace TALMO::Storage
