// The atomic file replace: a writer killed at any moment leaves the old content or the new.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "ST/file/file.h"
#include "ST/file/file_test_util.h"

using namespace filetest;
// A writer killed at any moment leaves the old content or the new one, whole: a child process
// replaces the file again and again, alternating two contents and telling each finished
// replacement through a pipe; it is killed after none, one or two of them, a little later
// each time, so the kills fall before the first rename, after renames and inside writes on a
// machine of any speed.
TEST(ReplaceFileAtomic, KilledWriterLeavesTheOldFileOrTheNewWhole)
{
    TempDir dir;
    const std::string path = dir / "game.xml";
    const std::string a(300000, 'a');
    const std::string b = std::string(500000, 'b') + "end";
    ASSERT_EQ(QOR::ReplaceFileAtomic(path.c_str(), a.data(), a.size()), 0);
    int sawA = 0, sawB = 0;
    for (int i = 0; i < 60; ++i) {
        int done[2];
        ASSERT_EQ(pipe(done), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(done[0]);
            for (int n = 0;; ++n) {
                const std::string& s = n % 2 ? a : b;
                QOR::ReplaceFileAtomic(path.c_str(), s.data(), s.size());
                if (write(done[1], "r", 1) != 1) _exit(1);
            }
        }
        close(done[1]);
        char c = 0;
        for (int renames = i % 3; renames > 0 && read(done[0], &c, 1) == 1; --renames) {
        }
        usleep(static_cast<useconds_t>((i / 3) * 100));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(done[0]);
        const std::string now = ReadBytes(path);
        ASSERT_TRUE(now == a || now == b) << "kill " << i << " left " << now.size() << " bytes";
        (now == a ? sawA : sawB) += 1;
    }
    // The kills landed after renames as well as before the first one.
    EXPECT_GT(sawB, 0);
    EXPECT_GT(sawA, 0);
}
