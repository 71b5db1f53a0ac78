// Piece outlines: the node chain built from a piece's outline points and the even-odd test
// that the board uses to find the piece under the cursor.
#include <cstdint>
#include <vector>

#include "ST/pixel/pixel.h"

namespace GAMETOOLS {

void IpointToCutVector(const ZRM::iPOINT* points, QOR::QORCUTVECTOR* sentinel, int count)
{
    for (int i = 0; i < count; ++i) {
        QOR::QORCUTVECTOR* node = new QOR::QORCUTVECTOR;
        node->Index = i;
        node->X = static_cast<float>(points[i].x);
        node->Y = static_cast<float>(points[i].y);
        node->Next = sentinel->Next;
        sentinel->Next = node;
    }
}

void FreeCutVector(QOR::QORCUTVECTOR* sentinel)
{
    QOR::QORCUTVECTOR* node = sentinel->Next;
    while (node) {
        QOR::QORCUTVECTOR* next = node->Next;
        delete node;
        node = next;
    }
    sentinel->Next = nullptr;
}

bool InsideObj(const QOR::QORCUTVECTOR* sentinel, int x0, int y0, int x, int y)
{
    const int px = x - x0, py = y - y0;
    // Small fixed outlines (24 points) stay on the stack.
    ZRM::iPOINT local[32];
    std::vector<ZRM::iPOINT> heap;
    ZRM::iPOINT* v = local;
    int n = 0;
    for (const QOR::QORCUTVECTOR* node = sentinel->Next; node; node = node->Next) {
        if (n == 32 && heap.empty()) heap.assign(local, local + 32);
        ZRM::iPOINT p(static_cast<int32_t>(node->X), static_cast<int32_t>(node->Y));
        if (n < 32) local[n] = p;
        else heap.push_back(p);
        ++n;
    }
    if (n > 32) v = heap.data();

    bool inside = false;
    for (int i = 0, j = n - 1; i < n; j = i++) {
        if ((v[i].y < py && v[j].y >= py) || (v[j].y < py && v[i].y >= py)) {
            int64_t g = static_cast<int64_t>(v[j].x - v[i].x) * (py - v[i].y) / (v[j].y - v[i].y);
            if (v[i].x + g < px) inside = !inside;
        }
    }
    return inside;
}

} // namespace GAMETOOLS
