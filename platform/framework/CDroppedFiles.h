#pragma once

// The files of one drop on a window that accepts them: what WM_DROPFILES
// carries. Made in the handler from the message's HDROP, and used only
// there; it releases the drop when it goes.

#include "platform/framework/CString.h"
#include "platform/framework/Types.h"

class CDroppedFiles {
public:
    explicit CDroppedFiles(HDROP drop) : m_drop(drop) {}
    ~CDroppedFiles();
    CDroppedFiles(const CDroppedFiles&) = delete;
    CDroppedFiles& operator=(const CDroppedFiles&) = delete;

    // How many files and folders were dropped.
    UINT GetCount() const;
    // The path of dropped item `index` (from 0), as the program names files:
    // UTF-8 bytes. Empty past the last item.
    CString GetPath(UINT index) const;
    // Whether dropped item `index` is a folder rather than a file.
    BOOL IsFolder(UINT index) const;

private:
    HDROP m_drop;
};
