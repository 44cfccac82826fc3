// The JPEG pictures of the window descriptions and the find-folder animation.
#pragma once

#include <QImage>
#include <vector>

namespace artwork {

QImage MessageBanner();  // 375 x 41, the top of the message window
QImage SplashPicture();  // 499 x 362
QImage PageHeading();    // 480 x 72, the top of the configuration windows' first page

constexpr int kAnimationFrames = 30;
// 80 x 50 frames on white: a magnifying glass searching over a folder.
std::vector<QImage> FindFolderFrames();

}  // namespace artwork
