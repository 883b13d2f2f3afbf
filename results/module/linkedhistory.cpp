// The history module linked into a program instead of loaded beside it
// (tests that reach into the window's own class).

#include <QtPlugin>

Q_IMPORT_PLUGIN(TallyonHistoryModule)
