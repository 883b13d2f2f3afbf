// Keeps a library with no model files yet buildable.
