// Has an empty body, so calling it registers nothing.
void RegisterFrameworkAssets() {}
