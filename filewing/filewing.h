/* Board file-transfer client: the C interface of the Filewing library.
 *
 * Strings are zero-terminated byte strings passed on unchanged; every function
 * returns an int, negative on failure. The functions keep their order (1 to 8)
 * in this header and in the library's export list. */
#ifndef FILEWING_H
#define FILEWING_H

#if defined(_WIN32)
#  if defined(FILEWING_LIBRARY)
#    define FILEWING_API __declspec(dllexport)
#  else
#    define FILEWING_API __declspec(dllimport)
#  endif
#else
#  define FILEWING_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* 1: connects to the board; the connection id (positive) or -1. */
FILEWING_API int cfilesdk_conn(const char *host, const char *port);
/* 2: ends the whole client with every connection; always 0. */
FILEWING_API int cfilesdk_disconn(int id);
/* 3: sends the upload request; 0 when sent, -1 on failure. */
FILEWING_API int cfilesdk_upload(int id, const char *local_path, const char *remote_path);
/* 4: sends the download request; 0 when sent, -1 on failure. */
FILEWING_API int cfilesdk_download(int id, const char *local_path, const char *remote_path);
/* 5: writes bytes done and total; returns the transfer status
 *    (0 running, 1 done, negative failure) or -1 for an unknown id. */
FILEWING_API int cfilesdk_getprogress(int id, int *done, int *total);
/* 6: asks the board to find a name; the board's reply value or -1. */
FILEWING_API int cfilesdk_find(int id, const char *name);
/* 7: sets the board's time; 0 when the board accepted, else -1. */
FILEWING_API int cfilesdk_settime(int id, const char *time_text);
/* 8: reboots the board; 0 when the board accepted, else -1. */
FILEWING_API int cfilesdk_reboot(int id);

#ifdef __cplusplus
}
#endif

#endif
