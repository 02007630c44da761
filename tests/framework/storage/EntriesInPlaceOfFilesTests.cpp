#include "framework/storage/Storage.h"
#include "support/Bounded.h"
#include "support/EngineTest.h"

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using Platform::Path;
using TALMO::Storage::Storage;
using enum TALMO::Storage::StorageLifecycle;

class EntriesInPlaceOfFilesTest : public Support::EngineTest {
protected:
    void SaveLevel(int level) {
        Storage::Get(Game)->Root().Set("level", level);
        Storage::SaveLifecycle(Game);
    }
    void PlayDays(int count) {
        for (int day = 1; day <= count; ++day) {
            clocks.utcNow = clocks.utcNow.AddDays(1);
            SaveLevel(day);
        }
    }
    static int Reload() {
        Storage::ClearStorageCache();
        return Storage::Get(Game)->Root()["level"].ToInt32();
    }

    const Path folder = files.DataFolder() / "Storage/Player/Game";
};

// A pipe or a device where the newest city file should be is one more file that cannot be read: the city before it
// loads, and the entry is kept, saved beside and told of, however long the city is played.
TEST_F(EntriesInPlaceOfFilesTest, ThePipeOrDeviceOfTheNewestCityIsKeptAndTheCityBeforeItLoads) {
    const Path newest = folder / "Data3";
    for (const bool isPipe : {true, false}) {
        SCOPED_TRACE(isPipe ? "pipe" : "link to /dev/zero");
        fs::remove_all(folder);
        Storage::ClearStorageCache();
        PlayDays(3);
        fs::remove(newest);
        if (isPipe)
            ASSERT_EQ(::mkfifo(newest.c_str(), 0600), 0);
        else
            fs::create_symlink("/dev/zero", newest);

        EXPECT_EQ(Support::Bounded([&] {
                      const int loaded = Reload();
                      SaveLevel(10);
                      const int saved = Reload();
                      PlayDays(Storage::OldVersionCount + 2);
                      const bool isTold = std::ranges::count(Storage::UnreadableFiles(), newest) == 1;
                      return fmt::format("loaded {}, then {}, then {}, told: {}", loaded, saved, Reload(), isTold);
                  }),
                  fmt::format("loaded 2, then 10, then {}, told: true", Storage::OldVersionCount + 2));
        if (isPipe)
            EXPECT_TRUE(fs::is_fifo(fs::symlink_status(newest)));
        else
            EXPECT_TRUE(fs::is_symlink(newest) && fs::read_symlink(newest) == "/dev/zero");
    }
}

} // namespace
