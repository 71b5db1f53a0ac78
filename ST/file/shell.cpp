// Handing things to the desktop: a message box, and opening a file or an address with
// xdg-open (started directly with an argument vector, never through a shell).
#include "ST/file/file.h"
#include "ST/file/file_local.h"
#include "ST/platform/message_box.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace QOR {

void iFile::ShowMessage(char const* text, char const* caption)
{
    platform::ShowMessageBox(caption ? caption : "", text ? text : "");
}

int iFile::fOpenURL(char const* path)
{
    if (!path || !*path) return 0;
    std::string target = path;
    // An address keeps its backslashes; a file path gets Linux separators.
    if (target.find("://") == std::string::npos) target = filedetail::ToPath(path);
    // A name starting with '-' would be read as an option of xdg-open.
    if (target[0] == '-') target = "./" + target;

    char prog[] = "xdg-open";
    char* argv[] = {prog, target.data(), nullptr};
    // The grandchild reports a failed exec through the pipe; a successful exec closes it.
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return 0;
    pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return 0;
    }
    if (child == 0) {
        // Double fork: the viewer is adopted by init, so nothing waits for it and no zombie stays.
        close(fds[0]);
        setsid();
        pid_t grand = fork();
        if (grand < 0) {
            int e = errno;
            (void)!write(fds[1], &e, sizeof e);
            _exit(1);
        }
        if (grand == 0) {
            execvp(prog, argv);
            int e = errno;
            (void)!write(fds[1], &e, sizeof e);
            _exit(127);
        }
        _exit(0);
    }
    close(fds[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int e = 0;
    ssize_t n;
    while ((n = read(fds[0], &e, sizeof e)) < 0 && errno == EINTR) {
    }
    close(fds[0]);
    return n == 0 ? 1 : 0;
}

} // namespace QOR
