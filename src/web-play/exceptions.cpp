// C++ exceptions for the WebAssembly build. The engine ends a game on an
// error and a session at the end of its input by throwing, and the compiler's
// -fwasm-exceptions code throws with WebAssembly's own `throw` and catches
// with its `catch`; what it calls for the rest (the thrown object's storage,
// and which handler of a landing pad takes it) is here, as the C++ runtime
// of the browser's toolchain has no exceptions built in. A handler matches
// a thrown object of exactly its type, or any type for catch (...): the
// engine catches nothing by a base class.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <typeinfo>

namespace {

// What stands before each thrown object; a pointer to it is what the
// WebAssembly exception carries.
struct thrown {
  const std::type_info *type;
  void (*destroy)(void *);
  thrown *next_caught;
  int handlers;  // the catch blocks it is in now
};
constexpr size_t header = (sizeof(thrown) + 15) & ~size_t{15};

void *object_of(thrown *t) { return reinterpret_cast<char *>(t) + header; }
thrown *header_of(void *object) {
  return reinterpret_cast<thrown *>(static_cast<char *>(object) - header);
}

thrown *caught = nullptr;  // the innermost exception being handled

// A LEB128 number; `is_signed` extends the sign of its last byte.
uintptr_t leb128(const uint8_t *&p, bool is_signed) {
  uintptr_t v = 0;
  unsigned shift = 0;
  uint8_t b;
  do {
    b = *p++;
    v |= uintptr_t{b & 0x7Fu} << shift;
    shift += 7;
  } while (b & 0x80);
  if (is_signed && shift < 8 * sizeof v && (b & 0x40)) v |= ~uintptr_t{0} << shift;
  return v;
}
uintptr_t uleb(const uint8_t *&p) { return leb128(p, false); }
intptr_t sleb(const uint8_t *&p) { return static_cast<intptr_t>(leb128(p, true)); }

constexpr uint8_t omitted = 0xFF;

// A type table entry: a 4-byte address (absolute or unsigned) on wasm32.
const std::type_info *type_entry(const uint8_t *types, intptr_t filter) {
  uint32_t addr;
  memcpy(&addr, types - filter * 4, 4);
  return reinterpret_cast<const std::type_info *>(static_cast<uintptr_t>(addr));
}

bool same_type(const std::type_info *a, const std::type_info *b) {
  return a == b || strcmp(a->name(), b->name()) == 0;
}

}  // namespace

extern "C" {

// Filled by the compiled landing pad (which pad, and its function's LSDA)
// before it asks which handler applies; the selector is the answer.
struct landing_pad_context {
  uintptr_t lpad_index, lsda, selector;
};
landing_pad_context __wasm_lpad_context;

enum unwind_reason { handler_found = 6, continue_unwind = 8 };

// The LSDA as the compiler writes it for WebAssembly: a header, a call-site
// table with one entry a landing pad (its position is the pad's index),
// the action table, and the type table read backwards from its base.
int _Unwind_CallPersonality(void *exception) {
  __wasm_lpad_context.selector = 0;
  auto *t = static_cast<thrown *>(exception);
  const auto *p = reinterpret_cast<const uint8_t *>(__wasm_lpad_context.lsda);
  if (p == nullptr) return continue_unwind;
  if (*p++ != omitted) uleb(p);  // the landing pads' base, unused on WebAssembly
  uint8_t type_encoding = *p++;
  const uint8_t *types = nullptr;
  if (type_encoding != omitted) {
    uintptr_t offset = uleb(p);
    types = p + offset;
  }
  p++;  // the call-site table's encoding: ULEB128
  uintptr_t length = uleb(p);
  const uint8_t *actions = p + length;
  uintptr_t action = 0;
  for (uintptr_t i = 0; p < actions; i++) {
    uleb(p);
    uintptr_t a = uleb(p);
    if (i == __wasm_lpad_context.lpad_index) {
      action = a;
      break;
    }
  }
  if (action == 0) return continue_unwind;  // a cleanup only
  const uint8_t *record = actions + action - 1;
  for (;;) {
    intptr_t filter = sleb(record);
    const uint8_t *from = record;
    intptr_t next = sleb(record);
    if (filter > 0 && types != nullptr) {
      const std::type_info *want = type_entry(types, filter);
      if (want == nullptr || same_type(want, t->type)) {
        __wasm_lpad_context.selector = static_cast<uintptr_t>(filter);
        return handler_found;
      }
    }
    if (next == 0) return continue_unwind;
    record = from + next;
  }
}

void *__cxa_allocate_exception(size_t size) {
  void *p = calloc(1, header + size);
  if (p == nullptr) abort();
  return object_of(static_cast<thrown *>(p));
}

void __cxa_free_exception(void *object) { free(header_of(object)); }

[[noreturn]] void __cxa_throw(void *object, std::type_info *type, void (*destroy)(void *)) {
  thrown *t = header_of(object);
  t->type = type;
  t->destroy = destroy;
  __builtin_wasm_throw(0, t);
}

void *__cxa_begin_catch(void *exception) {
  auto *t = static_cast<thrown *>(exception);
  if (t->handlers++ == 0) {
    t->next_caught = caught;
    caught = t;
  }
  return object_of(t);
}

void __cxa_end_catch() {
  thrown *t = caught;
  if (t == nullptr || --t->handlers > 0) return;
  caught = t->next_caught;
  if (t->destroy != nullptr) t->destroy(object_of(t));
  free(t);
}

}  // extern "C"
