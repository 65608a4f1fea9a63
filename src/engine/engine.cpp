// Placeholder translation unit until the engine layer lands.
namespace zembrio::engine {
int engineVersion() { return 1; }
}  // namespace zembrio::engine
