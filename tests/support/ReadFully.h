#pragma once

// Reads exactly `size` bytes from a pipe or file descriptor, unless it ends or
// fails first. Returns how many bytes arrived.

#include <unistd.h>

#include <cstddef>

inline std::size_t ReadFully(int fd, void* buffer, std::size_t size)
{
    auto* bytes = static_cast<char*>(buffer);
    std::size_t received = 0;
    while (received < size) {
        const ssize_t count = ::read(fd, bytes + received, size - received);
        if (count <= 0)
            break;
        received += static_cast<std::size_t>(count);
    }
    return received;
}
