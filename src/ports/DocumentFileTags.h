#pragma once

class ByteReader;
class ByteWriter;

// The document window's view-state block of the native file: window frame,
// split and each view's grid step, scroll origin and zoom.
class DocumentFileTags {
public:
    static constexpr int BlockSize = 13 * 4;

    virtual ~DocumentFileTags() = default;

    // Writes exactly BlockSize bytes.
    virtual void FileTags_Export(ByteWriter& stream) = 0;
    // Reads BlockSize bytes, applies them and redraws both views.
    virtual void FileTags_Import(ByteReader& stream) = 0;
};
