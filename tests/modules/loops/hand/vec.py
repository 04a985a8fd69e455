"""The little linear algebra the hand check needs (no numpy on the build
machines): 3-vectors and small matrices as lists, a solve with partial
pivoting."""
import math


class Arr(list):
    def _op(self, o, f):
        if isinstance(o, list):
            return Arr(f(a, b) for a, b in zip(self, o))
        return Arr(f(a, o) for a in self)

    def __add__(self, o): return self._op(o, lambda a, b: a + b)
    def __radd__(self, o): return self._op(o, lambda a, b: b + a)
    def __sub__(self, o): return self._op(o, lambda a, b: a - b)
    def __rsub__(self, o): return self._op(o, lambda a, b: b - a)
    def __mul__(self, o): return self._op(o, lambda a, b: a * b)
    def __rmul__(self, o): return self._op(o, lambda a, b: b * a)
    def __truediv__(self, o): return self._op(o, lambda a, b: a / b)
    def copy(self): return Arr(self)

    def __getitem__(self, i):
        if isinstance(i, list):
            return Arr(list.__getitem__(self, j) for j in i)
        return list.__getitem__(self, i)


def array(v): return Arr(float(a) for a in v)
def zeros(n): return Arr([0.0] * n)
def dot(a, b): return sum(x * y for x, y in zip(a, b))


class linalg:
    @staticmethod
    def norm(v): return math.sqrt(dot(v, v))

    @staticmethod
    def solve(A, b):
        n = len(b)
        M = [list(A[i]) + [b[i]] for i in range(n)]
        for c in range(n):
            p = max(range(c, n), key=lambda r: abs(M[r][c]))
            M[c], M[p] = M[p], M[c]
            for r in range(c + 1, n):
                f = M[r][c] / M[c][c]
                for j in range(c, n + 1):
                    M[r][j] -= f * M[c][j]
        x = [0.0] * n
        for i in reversed(range(n)):
            x[i] = (M[i][n] - sum(M[i][j] * x[j] for j in range(i + 1, n))) / M[i][i]
        return Arr(x)


def cross(a, b):
    return Arr([a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]])
