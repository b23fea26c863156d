// Anchor source of the application library.
