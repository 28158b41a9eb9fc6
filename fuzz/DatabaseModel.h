#pragma once

// The database reader checked against a byte-by-byte model of it.

#include <stdexcept>
#include <string>

// A read whose result the model does not expect.
class ModelMismatch : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes `bytes` to the file at `path`, makes it the current database and
// compares every read and a draw with the model, also with the middle of
// the bytes on the reader's first block boundary. Throws ModelMismatch at
// the first difference. The pair a negative index reads again carries over
// from one call to the next, as it does in the reader.
void CheckReaderAgainstModel(const std::string& path, const std::string& bytes);
