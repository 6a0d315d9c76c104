#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/maschine.h"

namespace pc {

void MeldeMesswert(const char* name, long long wert) {
    // Opened on the first report and kept; -1 when no measurement asked for the reports.
    static const int datei = [] {
        const char* pfad = std::getenv("KORDAVINE_MEASURE");
        return pfad && *pfad ? open(pfad, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    }();
    if (datei < 0) return;
    char zeile[128];
    const int laenge = std::snprintf(zeile, sizeof zeile, "%s %lld\n", name, wert);
    if (laenge > 0 && laenge < static_cast<int>(sizeof zeile) && write(datei, zeile, laenge) != laenge) return;
}

}  // namespace pc
