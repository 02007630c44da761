// CMake wants a source in every library, also in one that holds only headers.
