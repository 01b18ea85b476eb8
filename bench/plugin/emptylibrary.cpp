// A shared library with nothing in it: the baseline for opening and closing a library.
