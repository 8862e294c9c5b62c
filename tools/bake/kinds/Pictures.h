#pragma once

namespace bake {

class Job;

void bakePng(Job& job);
void bakeJpeg(Job& job);

/// A folder of drawings becomes one sprite sheet.
void bakeSheet(Job& job);

}  // namespace bake
