/* The interface header used from C, as a program linked to the library does. */
#include "filewing.h"

int filewing_c_caller_reboot(const char *host, const char *port)
{
    int done = 0;
    int total = 0;
    int id = cfilesdk_conn(host, port);
    int result;
    if (id < 0)
        return -2;
    (void)cfilesdk_getprogress(id, &done, &total);
    result = cfilesdk_reboot(id);
    cfilesdk_disconn(id);
    return result;
}
